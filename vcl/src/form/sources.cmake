target_sources(vcl PRIVATE
  src/form/form.cpp
  src/form/formwindow.cpp
  src/form/keyboard.cpp
  src/form/mouse.cpp
  src/form/placement.cpp)
