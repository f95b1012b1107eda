#pragma once
// Resource ids of the settings tree, the page list and the tool bar: page icons, the group triangles and the
// check-box state images. This header is the one source of the ids; Controls.rc includes it, so it holds
// preprocessor definitions only.

// 16 x 16 page icons, in the order of the icon tables of the page list and the settings tree.
#define IDI_PAGE_DEFAULT 19110
#define IDI_PAGE_INFO 19100
#define IDI_PAGE_PAPER 19101
#define IDI_PAGE_COLOR 19102
#define IDI_PAGE_OUTPUT 19103
#define IDI_PAGE_SPOOL 19104
#define IDI_PAGE_SOFTPROOF 19105
#define IDI_PAGE_EXTRA 19106
#define IDI_PAGE_GRAPHICS 19107
#define IDI_PAGE_USERINFO 19108
#define IDI_PAGE_PRERIP 19109
#define IDI_PAGE_RIP 19123
#define IDI_PAGE_COVER 19111
#define IDI_PAGE_BUILDJOB 19112
#define IDI_PAGE_BASIC 16178
#define IDI_PAGE_1BITTIFF 19126
#define IDI_PAGE_SETTINGSTATES 16177
#define IDI_PAGE_USERINFO2 16212
// Replaces the default page image on some systems (see the settings tree's image list).
#define IDI_PAGE_DEFAULT_ALT 19113

// Two 16 x 16 state images on red: triangle right (group closed), triangle down (group open).
#define IDB_GROUP_TRIANGLES 16052
// Five 16 x 16 check-box state images on red (82 x 16, 16 colours): blank, box off, box on, box off, grey
// tick.
#define IDB_CHECK_STATES 19001
