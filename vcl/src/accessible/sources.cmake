target_sources(vcl PRIVATE
  src/accessible/control.cpp
  src/accessible/descriptions.cpp
  src/accessible/events.cpp
  src/accessible/factory.cpp
  src/accessible/form.cpp
  src/accessible/formstate.cpp
  src/accessible/hearing.cpp
  src/accessible/labeltext.cpp
  src/accessible/modal.cpp
  src/accessible/names.cpp
  src/accessible/news.cpp
  src/accessible/screen.cpp
  src/accessible/tell.cpp
  src/accessible/textpieces.cpp
  src/accessible/widgettext.cpp)
