target_sources(vcl PRIVATE
  src/scale/scale.cpp
  src/scale/screenpoint.cpp)
