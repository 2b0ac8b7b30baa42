target_sources(vcl PRIVATE
  src/controls/button.cpp
  src/controls/control.cpp
  src/controls/edit.cpp
  src/controls/image.cpp
  src/controls/label.cpp
  src/controls/memo.cpp
  src/controls/radiogroup.cpp
  src/controls/speedbutton.cpp)
