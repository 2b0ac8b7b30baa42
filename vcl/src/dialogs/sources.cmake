target_sources(vcl PRIVATE
  src/dialogs/messagebox.cpp)
