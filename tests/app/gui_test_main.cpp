// SPDX-License-Identifier: GPL-3.0-or-later
// The main() of the window tests: one QApplication on the offscreen platform (unless a
// platform was chosen), then every test. Tests that start the search engine's desktop
// registration get their own XDG folders from the test itself.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
