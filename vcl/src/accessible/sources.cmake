target_sources(vcl PRIVATE
  src/accessible/factory.cpp
  src/accessible/formstate.cpp
  src/accessible/modal.cpp
  src/accessible/names.cpp
  src/accessible/news.cpp
  src/accessible/screen.cpp
  src/accessible/tell.cpp
  src/accessible/textpieces.cpp)
