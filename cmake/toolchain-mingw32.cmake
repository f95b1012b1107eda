# Windows i686 (32-bit) build, used to prove layouts are the same on both widths.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(MORVEK_MINGW_PREFIX i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw-common.cmake)
