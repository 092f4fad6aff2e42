#pragma once

#include <QtGlobal>
#include <gtest/gtest.h>

/// Keeps a test away from the developer's own keychain.
#define REQUIRE_TEST_KEYCHAIN()                                                                    \
    if (!qEnvironmentVariableIsSet("TRAINER_TEST_KEYCHAIN"))                                       \
    GTEST_SKIP() << "run this test under tools/with-keychain.sh"
