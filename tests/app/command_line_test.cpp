/*
 * Runs the real trainer program, which must lie beside the test binary, with four faulty command
 * lines and checks its exit code and error output.
 */
#include "support/printers.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace a320 {
namespace {

TEST(CommandLine, BadInputEndsTheTrainerWithOneLineThatNamesIt) {
    for (const QStringList& arguments :
         {QStringList{"--fly"}, {"--settings", "missing.ini"}, {"--mainXML"}, {"drill.xml"}}) {
        QProcess trainer;
        trainer.start(QCoreApplication::applicationDirPath() + "/a320-trainer", arguments);
        ASSERT_TRUE(trainer.waitForFinished());
        const QString message = trainer.readAllStandardError();
        EXPECT_EQ(trainer.exitCode(), 2);
        EXPECT_EQ(message.count('\n'), 1) << message.toStdString();
        // Dashes are dropped from the argument before the search, so "--fly" only has to appear as
        // "fly".
        EXPECT_TRUE(message.contains(QString(arguments.last()).remove('-')))
            << message.toStdString();
    }
}

} // namespace
} // namespace a320
