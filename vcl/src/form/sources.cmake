target_sources(vcl PRIVATE
  src/form/carrying.cpp
  src/form/form.cpp
  src/form/formwindow.cpp
  src/form/keyfocus.cpp
  src/form/mouse.cpp
  src/form/placement.cpp
  src/form/pointer.cpp
  src/form/sentence.cpp
  src/form/sentencekeys.cpp
  src/form/tabchain.cpp)
