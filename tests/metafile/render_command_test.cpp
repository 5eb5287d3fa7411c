// `tintwallctl render` draws pictures into PNG files without any display.
#include "metafile_builder.h"
#include "tool_run.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

QString dataFile(const char* name) {
    return QString::fromStdString(TestDataPath(std::string("metafile/") + name));
}

// Runs the tool with no display variables at all, as on a build server.
int runWithoutDisplay(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TINTWALLCTL), arguments);
    if (!process.waitForFinished(60000)) {
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

TEST(RenderCommand, DrawsMetafilesStretchedToTheSize) {
    QTemporaryDir folder;
    for (const char* name : {"shapes.emf", "shapes.wmf"}) {
        const QString out = folder.filePath(QString::fromLatin1(name) + ".png");
        ASSERT_EQ(runWithoutDisplay({"render", dataFile(name), "--size", "744x272", "--out", out}),
                  0)
            << name;
        const QImage image(out);
        ASSERT_EQ(image.size(), QSize(744, 272)) << name;
        // The blue rectangle of the drawing, twice as wide as at its own size.
        const QColor blue = image.pixelColor(160, 60);
        EXPECT_LT(blue.red(), 80) << name;
        EXPECT_GT(blue.blue(), 170) << name;
        EXPECT_EQ(image.pixelColor(380, 20), QColor(Qt::white)) << name;
    }
}

TEST(RenderCommand, RefusesWhatIsNoPicture) {
    QTemporaryDir folder;
    const QString out = folder.filePath("none.png");
    EXPECT_EQ(
        runWithoutDisplay({"render", dataFile("make_corpus.py"), "--size", "10x10", "--out", out}),
        1);
    EXPECT_EQ(runWithoutDisplay({"render", dataFile("shapes.emf"), "--size", "0x10", "--out", out}),
              2);
    EXPECT_EQ(runWithoutDisplay({"render", dataFile("shapes.emf")}), 2);
}

TEST(RenderCommand, HelpGoesToStandardOutput) {
    QProcess process;
    process.start(QStringLiteral(TINTWALLCTL), {"render", "--help"});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(process.readAllStandardOutput().startsWith("usage: tintwallctl render FILE"));
}

// Runs the tool and returns what it wrote on standard output.
QByteArray outputOf(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(TINTWALLCTL), arguments);
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

TEST(RenderCommand, VerboseSaysWhatIsDrawnAndWhatIsNot) {
    QTemporaryDir folder;
    const QString plusOnly = folder.filePath("plus.emf");
    QFile file(plusOnly);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const auto bytes =
        metafile_test::EmfBuilder(100, 100).emfPlusRectangle(0, 0, 100, 100).finish();
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    file.close();
    const QString out = folder.filePath("out.png");

    const QByteArray plus =
        outputOf({"render", plusOnly, "--size", "10x10", "--out", out, "--verbose"});
    EXPECT_TRUE(plus.contains("0 drawing")) << plus.toStdString();
    EXPECT_TRUE(plus.contains("1 EMF+ (not drawn)")) << plus.toStdString();
    EXPECT_TRUE(plus.contains("only EMF+ records")) << plus.toStdString();

    const QByteArray shapes =
        outputOf({"render", dataFile("shapes.emf"), "--size", "10x10", "--out", out, "--verbose"});
    EXPECT_TRUE(shapes.startsWith("enhanced metafile, 372 x 272 pixels")) << shapes.toStdString();
    EXPECT_FALSE(shapes.contains("only EMF+")) << shapes.toStdString();
    EXPECT_TRUE(shapes.contains("drawn to the end")) << shapes.toStdString();

    // The long drawing with a broken record before each cell: drawn to its end, the skipped
    // records counted by kind and reason.
    const QByteArray sequence = outputOf({"render", dataFile("coverage-sequence.emf"), "--size",
                                          "10x10", "--out", out, "--verbose"});
    EXPECT_TRUE(sequence.contains("drawn to the end")) << sequence.toStdString();
    EXPECT_TRUE(sequence.contains("x SetWorldTransform: unusable mapping"))
        << sequence.toStdString();
    EXPECT_TRUE(sequence.contains("x record 30583: unknown kind")) << sequence.toStdString();
    EXPECT_TRUE(
        outputOf({"render", dataFile("shapes.emf"), "--size", "10x10", "--out", out}).isEmpty());
}

}  // namespace
