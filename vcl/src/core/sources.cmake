target_sources(vcl PRIVATE
  src/core/components.cpp
  src/core/sysutils.cpp)
