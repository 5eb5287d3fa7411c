// What tintwallctl says: refused values with their range, help that explains the numbers, output
// formats by extension, and errors that name what they are about.
#include "tintwallctl_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <regex>

namespace {

// One refused command: the exit status expected and a piece of standard error that must appear
// somewhere in it.
struct MessageCase {
    const char* name;
    QStringList arguments;
    int status;
    const char* says;  // a part of standard error
};

// Rows expect 2 when the command line itself is refused and 1 when a named file, folder or pack
// cannot be used.
TEST(Messages, RefusedArgumentsSayWhy) {
    QTemporaryDir folder;
    const QString picture = TestData("expo/colour.jpg");
    const QString png = folder.filePath("out.png");
    // Several compose rows give neither --image nor --screen. They still expect the refusal of the
    // bad value or option, so those checks must come before anything about the picture. Unknown
    // options are placed last on the line.
    const MessageCase cases[] = {
        {"orientation out of range",
         {"compose", "--image", picture, "--orientation", "7", "--out", png},
         2,
         "--orientation must lie between 0 and 2, not 7"},
        {"saturation out of range",
         {"compose", "--saturation", "4", "--out", png},
         2,
         "--saturation must lie between 0 and 3, not 4"},
        {"influence out of range",
         {"compose", "--influence", "-1", "--out", png},
         2,
         "--influence must lie between 0 and 7, not -1"},
        {"unknown option last",
         {"compose", "--out", png, "--bogus"},
         2,
         "unknown option '--bogus'"},
        {"compose output extension",
         {"compose", "--screen", "10x10", "--out", folder.filePath("x.gif")},
         2,
         "the extension .gif names no format"},
        {"render output extension",
         {"render", picture, "--size", "10x10", "--out", folder.filePath("x.tiff")},
         2,
         "the extension .tiff names no format"},
        {"render unknown option",
         {"render", picture, "--size", "10x10", "--out", png, "--fast"},
         2,
         "unknown option '--fast'"},
        {"render size out of range",
         {"render", picture, "--size", "20000x10", "--out", png},
         2,
         "between 1x1 and 16384x16384"},
        {"pack unknown option", {"pack", "list", "--long"}, 2, "unknown option '--long'"},
        {"pack list of a missing folder",
         {"pack", "list", folder.filePath("none")},
         1,
         "none: no such folder"},
        {"pack list of a file", {"pack", "list", picture}, 1, "is not a folder"},
        {"render of a folder",
         {"render", folder.path(), "--size", "10x10", "--out", png},
         1,
         ": is a folder"},
        {"render of a text file",
         {"render", TestData("metafile/make_corpus.py"), "--size", "10x10", "--out", png},
         1,
         "make_corpus.py: not a JPEG or metafile picture"},
        {"compose of a text file",
         {"compose", "--image", TestData("metafile/make_corpus.py"), "--screen", "10x10", "--out",
          png},
         1,
         "make_corpus.py: not a JPEG or metafile picture"},
        {"picture of a pack",
         {"compose", "--pack", TestData("packs/good.zip"), "--index", "3", "--screen", "10x10",
          "--out", png},
         1,
         "cannot read 05 - Bare.wmf in Good Pack: Metafile is not valid"},
    };
    // Arguments reach the program as they are, with no shell. A failing row reports its name and
    // the whole standard error.
    for (const MessageCase& row : cases) {
        const ToolRun run = RunTintwallctl(row.arguments);
        EXPECT_EQ(run.status, row.status) << row.name << ": " << run.err;
        EXPECT_TRUE(Contains(run.err, row.says)) << row.name << ": " << run.err;
    }
    // The rows that name out.png share that one path, so its absence after the loop shows that
    // none of them wrote an output.
    EXPECT_FALSE(QFile::exists(png));
}

// A cut-off JPEG must fail with status 1. The message must start with the file name, then the
// decoder's error number and text.
TEST(Messages, JpegErrorsCarryTheDecodersText) {
    QTemporaryDir folder;
    const ToolRun run = RunTintwallctl(
        {"render", TestData("expo/cut.jpg"), "--size", "10x10", "--out", folder.filePath("x.png")});
    EXPECT_EQ(run.status, 1);
    // The expression fixes only the shape: one or more digits after '#', then a capital letter
    // that begins the decoder's own sentence.
    EXPECT_TRUE(std::regex_search(run.err, std::regex("cut\\.jpg: JPEG error #[0-9]+: [A-Z]")))
        << run.err;
}

// Help goes to standard output with status 0. Each row names a line that spells out what an
// option's numbers mean, and -h is accepted like --help.
TEST(Messages, HelpExplainsTheNumbers) {
    const struct {
        QStringList arguments;
        const char* says;
    } cases[] = {
        {{"compose", "--help"}, "--orientation N      where the picture goes: 0 centred"},
        {{"compose", "--help"}, "0 softer, 1 optimal, 2 deeper, 3 fluctuating"},
        {{"render", "--help"}, "each 1 to 16384"},
        {{"pack", "info", "--help"}, "numbered from 0"},
        {{"pack", "list", "-h"}, "icon number (0 to 9"},
    };
    for (const auto& row : cases) {
        const ToolRun run = RunTintwallctl(row.arguments);
        EXPECT_EQ(run.status, 0) << row.arguments.join(' ').toStdString() << run.err;
        EXPECT_TRUE(Contains(run.out, row.says)) << run.out;
    }
}

// The first bytes of each format written.
TEST(Messages, OutputFormatFollowsTheExtension) {
    // The extension's case does not matter: a.PNG must still come out as PNG.
    QTemporaryDir folder;
    const struct {
        const char* file;
        QByteArray magic;
    } formats[] = {{"a.bmp", "BM"},
                   {"a.PNG", "\x89PNG"},
                   {"a.jpg", "\xFF\xD8\xFF"},
                   {"a.jpeg", "\xFF\xD8\xFF"}};
    for (const auto& format : formats) {
        // Both commands choose the format from the extension, so each file name is tried with each
        // command.
        for (const QString command : {"render", "compose"}) {
            const QString out = folder.filePath(format.file);
            // Removed first so a file left by the previous command cannot pass the check.
            QFile::remove(out);
            const QStringList arguments =
                command == "render"
                    ? QStringList{"render", TestData("expo/colour.jpg"), "--size", "20x10", "--out",
                                  out}
                    : QStringList{"compose",  "--image", TestData("expo/colour.jpg"),
                                  "--screen", "20x10",   "--out",
                                  out};
            const ToolRun run = RunTintwallctl(arguments);
            ASSERT_EQ(run.status, 0) << format.file << ": " << run.err;
            QFile file(out);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << format.file;
            // Eight bytes cover the longest signature here: "BM" for BMP, 0x89 then "PNG", and the
            // JPEG start marker FF D8 FF.
            EXPECT_TRUE(file.read(8).startsWith(format.magic))
                << command.toStdString() << " " << format.file;
        }
    }
}

// The sentences follow LANGUAGE (English without a translation); names and syntax stay.
TEST(Messages, SentencesSpeakTheUsersLanguage) {
    QTemporaryDir folder;
    const QString png = folder.filePath("x.png");
    // An empty folder, so pack make has no pictures to pack.
    QDir(folder.path()).mkdir("empty");
    // LANGUAGE "fr:de" lists French first and expects French. "sw" has no expected translation and
    // expects English.
    const struct {
        const char* language;
        QStringList arguments;
        const char* says;  // a part of standard output and standard error
    } cases[] = {
        {"de", {}, "Aufruf: tintwallctl BEFEHL [ARGUMENTE]"},
        {"de", {}, "tintwallctl next   (das laufende Programm zeigt das nächste Bild)"},
        {"de", {"frobnicate"}, "tintwallctl: unbekannter Befehl „frobnicate“"},
        {"de", {"render", "--help"}, "--size BxH    Breite und Höhe der Zeichnung in Pixeln"},
        {"de",
         {"render", TestData("expo/colour.jpg"), "--size", "0x5", "--out", png},
         "--size muss zwischen 1x1 und 16384x16384 liegen, nicht 0x5"},
        {"de",
         {"compose", "--saturation", "4", "--out", png},
         "--saturation muss zwischen 0 und 3 liegen, nicht 4"},
        {"de", {"pack", "list", "--help"}, "    --recursive      auch die Bilder der Unterordner"},
        {"de", {"compose", "--help"}, "  --lightness N        0 dunkler, 1 optimal, 2 heller\n"},
        {"de",
         {"pack", "info", TestData("packs/jpeg-only.zip")},
         "jpeg-only.zip: kein Paket: Kein Eintrag endet auf .jpg, .wmf oder .emf"},
        {"pl", {"pack", "list", folder.filePath("none")}, "none: nie ma takiego folderu"},
        {"de",
         {"pack", "make", "--dry-run", "--out", folder.filePath("p.zip"),
          TestData("expo/colour.jpg")},
         ", 1 Bild (Probelauf, nichts geschrieben)"},
        {"it", {"pack", "make", "--icon", "12", "x"}, "--icon accetta da 0 a 9, non «12»"},
        {"de",
         {"pack", "make", "--dry-run", folder.filePath("empty")},
         "keine Bilder, aus denen sich ein Paket machen ließe"},
        {"fr",
         {"compose", "--pack", TestData("packs/jpeg-only.zip"), "--index", "0", "--screen", "10x10",
          "--out", png},
         "jpeg-only.zip n’est pas un pack d’art (voir tintwallctl pack info)"},
        {"ja",
         {"compose", "--pack", TestData("packs/good.zip"), "--index", "99", "--screen", "10x10",
          "--out", png},
         "枚の絵があります (0 から番号付け)"},
        {"nl", {"wallpaper", folder.filePath("gone.jpg")}, "gone.jpg bestaat niet"},
        {"de", {"next"}, "Tintwall läuft nicht."},
        {"ja", {"next"}, "Tintwall は実行されていません。"},
        {"fr:de", {"next"}, "Tintwall n’est pas lancé."},
        {"sw", {"next"}, "Tintwall is not running."},
    };
    for (const auto& row : cases) {
        // XDG_RUNTIME_DIR points into the temporary folder for every row, and the rows for next
        // expect the not-running sentence.
        const ToolRun run = RunTintwallctl(
            row.arguments,
            {{"LANGUAGE", row.language}, {"XDG_RUNTIME_DIR", folder.path().toStdString()}});
        // Output and error are searched together, since help rows write to standard output and
        // refusals to standard error.
        EXPECT_TRUE(Contains(run.out + run.err, row.says))
            << row.language << " " << row.arguments.join(' ').toStdString() << ":\n"
            << run.out << run.err;
    }
}

// One pack, a zip that is not one, an empty text file and a subfolder. The summary counts one pack
// and two skipped files, so the subfolder is neither listed nor counted.
TEST(Messages, PackListNamesSkippedFilesAndCountsInTheSingular) {
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(TestData("packs/good.zip"), folder.filePath("good.zip")));
    ASSERT_TRUE(QFile::copy(TestData("packs/jpeg-only.zip"), folder.filePath("jpeg-only.zip")));
    QFile notes(folder.filePath("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
    const ToolRun run = RunTintwallctl({"pack", "list", folder.path()});
    EXPECT_EQ(run.status, 0) << run.err;
    // The trailing newline pins the end of the line, so nothing may follow the counts.
    EXPECT_TRUE(Contains(run.out, ": 1 pack, 2 files skipped\n")) << run.out;
    EXPECT_TRUE(Contains(run.out, "  skipped jpeg-only.zip: not a pack: no entry ends in .jpg"))
        << run.out;
    EXPECT_TRUE(Contains(run.out, "  skipped notes.txt: not named *.zip\n")) << run.out;
    EXPECT_FALSE(Contains(run.out, "sub")) << run.out;
    // Polish counts 2 to 4 in a form of their own.
    const ToolRun polish = RunTintwallctl({"pack", "list", folder.path()}, {{"LANGUAGE", "pl"}});
    // The same counts as the English line, in Polish. The skip reason is translated while the file
    // name and *.zip stay as they are.
    EXPECT_TRUE(Contains(polish.out, ": 1 pakiet, 2 pliki pominięte\n")) << polish.out;
    EXPECT_TRUE(Contains(polish.out, "  pominięto notes.txt: nazwa nie pasuje do *.zip\n"))
        << polish.out;
}

}  // namespace
