// A pack made on a thread of its own while a nested event loop keeps the window responsive.
#include "background_pack.h"

#include "packmaker/pack_maker_reasons.h"
#include "worker_run.h"

#include <QCoreApplication>

namespace {

// Five reasons at most are listed; with 8 skipped files, SkippedText gives 5 lines and then "and 3
// more".
constexpr std::size_t kSkippedShown = 5;
constexpr int kPercent = 100;

// The work of the thread: no Qt object, and progress only through `report`.
BackgroundPackResult MakePack(const packmaker::PackRequest& request, const std::string& packFolder,
                              const ReportProgress& report) {
    packmaker::PackProgress steps;
    // The percentage uses integer division, so picture 3 of 8 reports 3 × 100 / 8 = 37.
    steps.picture = [&](std::size_t index, std::size_t count, const packmaker::PlannedPicture&) {
        report(static_cast<int>(index * kPercent / count));
    };
    BackgroundPackResult result;
    const packmaker::PackPlan plan = packmaker::PlanPack(request, steps);
    result.skipped = plan.skipped;
    // On a planning error the files skipped so far are still returned with the error.
    if (!plan.error.empty()) {
        result.error = plan.error;
        return result;
    }
    const std::string target = packFolder + packmaker::PackFileName(plan.name);
    const packmaker::PackResult written = packmaker::WritePack(plan, target, false, steps);
    // The files skipped while writing are added after those skipped while planning, so the list
    // keeps that order.
    result.skipped.insert(result.skipped.end(), written.skipped.begin(), written.skipped.end());
    if (written.made) {
        result.file = target;
    } else {
        result.error = written.error;
    }
    return result;
}

}  // namespace

std::string SuggestedPackName(const std::string& path) {
    return packmaker::FolderName(path);
}

BackgroundPackResult MakePackWhileEventsRun(const packmaker::PackRequest& request,
                                            const std::string& packFolder,
                                            const std::function<void(int)>& progress) {
    BackgroundPackResult result;
    // The result is written by reference from the work. Every exception is caught inside it, so
    // none leaves the worker's thread and the result always holds either a file or an error.
    RunWhileEventsRun(
        [&](const ReportProgress& report) {
            try {
                result = MakePack(request, packFolder, report);
            } catch (const std::exception& raised) {
                // Braces fill file, error and skipped in order, so only the error is set.
                result = {{}, raised.what(), {}};
            } catch (...) {
                result = {{},
                          QCoreApplication::translate("TTWMF", "an unknown error ended the making")
                              .toStdString(),
                          {}};
            }
        },
        progress);
    // The maker's English reasons, in the user's language now that the window's thread has them.
    result.error = PackMakerReason(result.error);
    for (packmaker::SkippedSource& file : result.skipped) {
        file.reason = PackMakerReason(file.reason);
    }
    return result;
}

// Each shown file is on a line of its own that begins with a newline, so the text can be appended
// directly to a message.
std::string SkippedText(const std::vector<packmaker::SkippedSource>& skipped) {
    std::string text;
    for (std::size_t i = 0; i < skipped.size() && i < kSkippedShown; ++i) {
        text += "\n" + skipped[i].path + ": " + skipped[i].reason;
    }
    if (skipped.size() > kSkippedShown) {
        const auto more = static_cast<int>(skipped.size() - kSkippedShown);
        text += "\n" + QCoreApplication::translate("TTWMF", "and %n more", "files left out", more)
                           .toStdString();
    }
    return text;
}
