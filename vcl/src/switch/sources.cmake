target_sources(vcl PRIVATE
  src/switch/board.cpp
  src/switch/highlight.cpp
  src/switch/options.cpp
  src/switch/scanner.cpp)
