# ccache as the compilers' launcher, decided when a build folder is first configured and kept for it:
# MORVEK_CCACHE holds the path of ccache, or nothing. The test run on a machine that has nothing yet configures the
# windows build before ccache is installed (on purpose: an empty cache only adds work to that first build) and
# installs it while the build compiles; if the next configure found it, every compile command would gain the
# launcher, and the next command (the main job, a picture, a second test run) would compile the whole tree again.
# -DMORVEK_CCACHE=/usr/bin/ccache (or -DMORVEK_CCACHE=) changes the choice of a build folder.
if(NOT DEFINED CACHE{MORVEK_CCACHE})
    find_program(_morvek_ccache ccache NO_CACHE)
    if(NOT _morvek_ccache)
        set(_morvek_ccache "")
    endif()
    set(MORVEK_CCACHE "${_morvek_ccache}" CACHE FILEPATH
        "ccache as the compilers' launcher (empty: none); decided at the build folder's first configure")
endif()
if(MORVEK_CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER ${MORVEK_CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${MORVEK_CCACHE})
endif()
