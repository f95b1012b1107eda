/* PNG resources of the picture tests and the control viewer. */
#pragma once
#define IDP_TEST_TWO_PIXELS 30001    /* 2 x 1: (10, 20, 30), (40, 50, 60) */
#define IDP_TEST_LANDSCAPE 30002     /* 150 x 107, opaque */
#define IDP_TEST_OVERLAY 30003       /* 150 x 107: a frame and a balloon, transparent elsewhere */
#define IDP_TEST_NOT_A_PICTURE 30004 /* bytes that are no PNG */
#define IDP_TEST_MISSING 30099       /* no such resource */
