target_sources(vcl PRIVATE src/sound/player.cpp src/sound/wave.cpp)
# The layer behind the player, built as a module of its own (below).
set(vcl_sound_sources ${CMAKE_CURRENT_LIST_DIR}/pulse.cpp)
