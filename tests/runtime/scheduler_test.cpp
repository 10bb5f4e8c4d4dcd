#include <gtest/gtest.h>

#include "runtime/Scheduler.h"

TEST(Scheduler, Placeholder) { SUCCEED(); }
