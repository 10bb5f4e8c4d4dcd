#include <gtest/gtest.h>
TEST(Level5, Placeholder) {}
