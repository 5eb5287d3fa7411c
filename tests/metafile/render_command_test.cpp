// `tintwallctl render` draws pictures into PNG files without any display.
#include "metafile_builder.h"
#include "tool_run.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Resolves a name inside the metafile test data folder; an empty name gives the folder itself.
QString dataFile(const char* name) {
    return QString::fromStdString(TestDataPath(std::string("metafile/") + name));
}

// Runs the tool with the arguments, ended after a minute.
ToolRun runTintwallctl(const QStringList& arguments, ToolOptions options = {}) {
    // TINTWALLCTL supplies the program path, and the arguments follow it unchanged.
    std::vector<std::string> command = {TINTWALLCTL};
    for (const QString& argument : arguments) {
        command.push_back(argument.toStdString());
    }
    // This overrides any timeout the caller set in options, so every run is limited to 60 seconds.
    options.timeoutSeconds = 60;
    return RunTool(command, options);
}

// Runs the tool with no display variables at all, as on a build server.
int runWithoutDisplay(const QStringList& arguments) {
    // A nullopt entry removes the variable from the child's environment. Only the exit status is
    // returned.
    return runTintwallctl(arguments, WithEnvironment({{"DISPLAY", std::nullopt},
                                                      {"WAYLAND_DISPLAY", std::nullopt},
                                                      {"QT_QPA_PLATFORM", std::nullopt}}))
        .status;
}

// The EMF and WMF forms of one drawing must render alike. The verbose test shows shapes.emf is 372
// x 272, so 744x272 doubles only its width.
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
        // Checked loosely, red below 80 and blue above 170, so scaling and antialiasing can shift
        // the shade.
        EXPECT_LT(blue.red(), 80) << name;
        EXPECT_GT(blue.blue(), 170) << name;
        // A spot outside every shape must stay pure white background.
        EXPECT_EQ(image.pixelColor(380, 20), QColor(Qt::white)) << name;
    }
}

TEST(RenderCommand, RefusesWhatIsNoPicture) {
    QTemporaryDir folder;
    const QString out = folder.filePath("none.png");
    // Exit status 1 when the input file is not a picture, here a Python script from the data
    // folder.
    EXPECT_EQ(
        runWithoutDisplay({"render", dataFile("make_corpus.py"), "--size", "10x10", "--out", out}),
        1);
    // Exit status 2 for a zero width and also for a call with no size or output.
    EXPECT_EQ(runWithoutDisplay({"render", dataFile("shapes.emf"), "--size", "0x10", "--out", out}),
              2);
    EXPECT_EQ(runWithoutDisplay({"render", dataFile("shapes.emf")}), 2);
}

TEST(RenderCommand, HelpGoesToStandardOutput) {
    // The help run keeps the normal environment and is checked only for its status and standard
    // output.
    const ToolRun help = runTintwallctl({"render", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("usage: tintwallctl render FILE")) << help.out;
}

// Runs the tool and returns what it wrote on standard output.
QByteArray outputOf(const QStringList& arguments) {
    return QByteArray::fromStdString(runTintwallctl(arguments).out);
}

TEST(RenderCommand, VerboseSaysWhatIsDrawnAndWhatIsNot) {
    QTemporaryDir folder;
    const QString plusOnly = folder.filePath("plus.emf");
    QFile file(plusOnly);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A frame holding a single EMF+ rectangle and no ordinary drawing records.
    const auto bytes =
        metafile_test::EmfBuilder(100, 100).emfPlusRectangle(0, 0, 100, 100).finish();
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    file.close();
    const QString out = folder.filePath("out.png");

    const QByteArray plus =
        outputOf({"render", plusOnly, "--size", "10x10", "--out", out, "--verbose"});
    // The report counts zero drawing records and one EMF+ record, marks it as not drawn and says
    // the file has only EMF+ records.
    EXPECT_TRUE(plus.contains("0 drawing")) << plus.toStdString();
    EXPECT_TRUE(plus.contains("1 EMF+ (not drawn)")) << plus.toStdString();
    EXPECT_TRUE(plus.contains("only EMF+ records")) << plus.toStdString();

    const QByteArray shapes =
        outputOf({"render", dataFile("shapes.emf"), "--size", "10x10", "--out", out, "--verbose"});
    // The header gives the file's own size, independent of the 10x10 output.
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
    // An unknown record kind is reported by its number.
    EXPECT_TRUE(sequence.contains("x record 30583: unknown kind")) << sequence.toStdString();
    // Without --verbose, nothing is written to standard output.
    EXPECT_TRUE(
        outputOf({"render", dataFile("shapes.emf"), "--size", "10x10", "--out", out}).isEmpty());
}

// Every drawing of the corpus, from each producer, is drawn to its end, whatever it skips.
TEST(RenderCommand, EveryCorpusFileIsDrawnToItsEnd) {
    QTemporaryDir folder;
    const QString out = folder.filePath("out.png");
    const QDir corpus(dataFile(""));
    const QStringList names = corpus.entryList({"*.emf", "*.wmf"}, QDir::Files, QDir::Name);
    // At least 28 files must be found, so a missing or partial folder fails here instead of
    // passing with nothing checked.
    ASSERT_GE(names.size(), 28) << "the corpus folder was not found whole";
    for (const QString& name : names) {
        const QByteArray report = outputOf(
            {"render", corpus.filePath(name), "--size", "64x64", "--out", out, "--verbose"});
        // Matching with newlines on both sides requires the phrase to be a line of its own, not
        // part of another message.
        EXPECT_TRUE(report.contains("\ndrawn to the end\n")) << name.toStdString() << ":\n"
                                                             << report.toStdString();
        EXPECT_FALSE(report.contains("drawing stopped")) << name.toStdString();
    }
}

// A Windows metafile's skipped records are counted by kind and reason, unknown kinds among them.
TEST(RenderCommand, VerboseCountsSkippedWindowsMetafileRecords) {
    QTemporaryDir folder;
    const QString path = folder.filePath("skips.wmf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    metafile_test::WmfBuilder wmf(100, 100, 96);
    // Two records of the unknown function 0x0777, one with a word and one empty, plus a 0x020E
    // record that the report names SetViewportExt.
    wmf.record(0x0777, metafile_test::Bytes().u16(1)).record(0x0777, metafile_test::Bytes());
    wmf.record(0x020E, metafile_test::Bytes().words({10, 10}));
    // Together with brush, select and rectangle, that makes 6 records, of which the first 3 are
    // skipped.
    const auto bytes = wmf.solidBrush(0xFF0000).select(0).rectangle(0, 0, 100, 100).finish();
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    file.close();
    const QByteArray report = outputOf(
        {"render", path, "--size", "10x10", "--out", folder.filePath("out.png"), "--verbose"});
    EXPECT_TRUE(report.contains("played 6 records, 3 skipped")) << report.toStdString();
    EXPECT_TRUE(report.contains("skipped 2 x function 0x0777: unknown kind"))
        << report.toStdString();
    EXPECT_TRUE(report.contains("skipped 1 x SetViewportExt: kind not read"))
        << report.toStdString();
    EXPECT_TRUE(report.contains("drawn to the end")) << report.toStdString();
    // The rectangle covers the whole 100x100 frame, so the pixel at (5, 5) of the 10x10 output
    // shows the brush colour.
    EXPECT_EQ(QImage(folder.filePath("out.png")).pixelColor(5, 5), QColor(Qt::blue));
}

}  // namespace
