target_sources(vcl PRIVATE
  src/core/assistive.cpp
  src/core/clock.cpp
  src/core/components.cpp
  src/core/sysutils.cpp)
