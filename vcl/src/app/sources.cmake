target_sources(vcl PRIVATE
  src/app/application.cpp
  src/app/commandline.cpp
  src/app/display.cpp
  src/app/icon.cpp
  src/app/look.cpp)
