/* Names and addresses kept in one place. Plain macros, so the resource
   compiler can read this header as well as C++. */
#ifndef TARNWICK_PRODUCT_H
#define TARNWICK_PRODUCT_H

#define TARNWICK_NAME "Tarnwick"
#define TARNWICK_VERSION_LABEL "1.1 Tarnwick"
#define TARNWICK_VERSION_TEXT "1.1"
#define TARNWICK_COPYRIGHT "Copyright (c) 2026 The Tarnwick developers"
#define TARNWICK_SUPPORT_EMAIL "support@tarnwick.example"
#define TARNWICK_WEB_ADDRESS "http://tarnwick.example/"
/* Where the browser game is served: a shared puzzle's link opens it. */
#define TARNWICK_PLAY_ADDRESS TARNWICK_WEB_ADDRESS

#endif
