target_sources(vcl PRIVATE
  src/graphics/canvas.cpp
  src/graphics/colors.cpp
  src/graphics/fonts.cpp
  src/graphics/picture.cpp)
