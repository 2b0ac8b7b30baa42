target_sources(vcl PRIVATE
  src/switch/acting.cpp
  src/switch/board.cpp
  src/switch/highlight.cpp
  src/switch/options.cpp
  src/switch/scanner.cpp
  src/switch/targets.cpp
  src/switch/windows.cpp)
