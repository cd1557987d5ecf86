// The requests that a counted program makes of callgrind, which do nothing where it runs without it. Where valgrind's
// headers are not installed they are left out, so the tour builds and runs, uncounted, in every build.
#pragma once

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name) ((void)(name))
#endif
