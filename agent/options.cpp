// Loading and saving the options, and the autostart entry that follows automatic change.
#include "agent/options.h"

#include "app/foundation/product.h"
#include "platform/system/autostart.h"
#include "platform/system/reg_document.h"
#include "platform/system/registry_error.h"
#include "platform/system/registry_key.h"
#include "platform/system/settings_store.h"
#include "platform/system/xdg_folders.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Starts null; the agent reads the options through this pointer, so it must point at the one
// TOptions before any agent code runs.
TOptions* Options = nullptr;

namespace {

// The argument the autostart entry passes to the program, so that a log-on start can be told apart
// from a start by the user.
constexpr const char* kStartupSwitch = "/startup";
// These two values sit beside the options, not in kOptionTable, because the pack name is a string,
// which the table's field variant cannot hold; they have their own read and write below.
constexpr const char* kLastPicturePack = "LastPicturePack";
constexpr const char* kLastPictureNo = "LastPictureNo";

// Merges several lambdas into one visitor, so that std::visit picks the lambda whose parameter
// matches the member-pointer kind held in OptionEntry::field.
template <typename... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
// Spelled out for compilers that do not deduce an aggregate's arguments yet (clang 14).
template <typename... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

// Writes the entry when automatic change is on and removes it when it is off, so the log-on start
// follows the option.
void UpdateAutostart(bool enabled) {
    if (enabled) {
        const std::string entry = platform::AutostartFilePath(Product.Name);
        std::error_code error;
        // An empty path counts as existing, so no notice follows; `exists` with an error code
        // returns false on failure, so an unreadable location counts as new.
        const bool existed = entry.empty() || std::filesystem::exists(entry, error);
        const std::string program = platform::ExecutablePath();
        // The notice needs all three: the write succeeded, there was no entry before, and the
        // program runs from its build folder.
        if (platform::WriteAutostartEntry(Product.Name, program, kStartupSwitch) && !existed &&
            platform::IsInBuildFolder(program)) {
            // The first start of a build that is not installed: the log-on start runs this build.
            const QString notice = QCoreApplication::translate(
                "Options",
                "tintwall: the autostart entry %1 starts this build, %2; install Tintwall and "
                "start the installed program to change that.");
            std::fprintf(stderr, "%s\n",
                         notice.arg(QString::fromStdString(entry), QString::fromStdString(program))
                             .toLocal8Bit()
                             .constData());
        }
    } else {
        // Whether the removal succeeded is not checked.
        platform::RemoveAutostartEntry(Product.Name);
    }
}

// The type an option's stored value must have, in the words of the settings file.
QString StoredTypeName(const OptionEntry& entry) {
    // Only the date-time field is a double; flags and integers share the dword form.
    return std::holds_alternative<double TOptionValues::*>(entry.field)
               ? QCoreApplication::translate("Options", "an 8-byte date-time (hex:...)")
               : QCoreApplication::translate("Options", "a whole number (dword:...)");
}

// A stored value of the wrong type: the file, the value, the type it must have and the remedy.
platform::RegistryError WrongTypeError(const OptionEntry& entry) {
    // Names the settings file, the value and the type it must have, so the user can mend the file
    // by hand.
    return platform::RegistryError(
        QCoreApplication::translate("Options",
                                    "The settings file %1 holds \"%2\" as a value of another type; "
                                    "it must be %3. Correct the value, or delete its line to go "
                                    "back to the default.")
            .arg(QString::fromStdString(platform::ProcessSettings().filePath()),
                 QString::fromUtf8(entry.name), StoredTypeName(entry))
            .toStdString());
}

// Reads one stored option into `values`; a value of another type raises the store's error.
void LoadOne(const platform::RegistryKey& key, const OptionEntry& entry, TOptionValues& values) {
    // A flag is true for any nonzero integer, so a stored 2 loads as true.
    std::visit(Overloaded{
                   [&](bool TOptionValues::*f) { values.*f = key.readInteger(entry.name) != 0; },
                   [&](std::int32_t TOptionValues::*f) { values.*f = key.readInteger(entry.name); },
                   [&](double TOptionValues::*f) { values.*f = key.readDateTime(entry.name); },
               },
               entry.field);
}

// Reads every stored option that exists into `values`, in the order of the table.
void LoadStored(const platform::RegistryKey& key, TOptionValues& values) {
    // A value that is absent leaves the field as it was: a default on first load, or the current
    // value on a reload. Fields before a wrongly typed value are already assigned when the error
    // is thrown.
    for (const OptionEntry& entry : kOptionTable) {
        if (!key.valueExists(entry.name)) {
            continue;
        }
        try {
            LoadOne(key, entry, values);
        } catch (const platform::RegistryError&) {
            throw WrongTypeError(entry);
        }
    }
}

// Flags become a 4-byte 0 or 1 and integers their own 4 bytes, both as dword. A date-time switches
// the type to binary and takes its 8 bytes.
platform::RegValue StoredForm(const OptionEntry& entry, const TOptionValues& values) {
    platform::RegValue value{entry.name, static_cast<std::uint32_t>(platform::RegType::Dword), {}};
    // Copies the number's memory as it is, so the byte order is the machine's own.
    const auto bytesOf = [&](const auto& number) {
        value.data.resize(sizeof number);
        std::memcpy(value.data.data(), &number, sizeof number);
    };
    std::visit(Overloaded{
                   [&](bool TOptionValues::*f) { bytesOf(std::int32_t{values.*f ? 1 : 0}); },
                   [&](std::int32_t TOptionValues::*f) { bytesOf(values.*f); },
                   [&](double TOptionValues::*f) {
                       value.type = static_cast<std::uint32_t>(platform::RegType::Binary);
                       bytesOf(values.*f);
                   },
               },
               entry.field);
    return value;
}

// Compared with ==, so a NaN date-time never equals itself and counts as changed on every save.
bool Changed(const OptionEntry& entry, const TOptionValues& now, const TOptionValues& before) {
    return std::visit([&](auto f) { return !(now.*f == before.*f); }, entry.field);
}

// A stored value as this program writes it: the option's type and size, and 0 or 1 for a flag.
bool InStoredForm(const OptionEntry& entry, const platform::RegValue& stored) {
    // The defaults serve only to learn the wanted type and size: dword with 4 bytes, or binary
    // with 8.
    const platform::RegValue wanted = StoredForm(entry, kDefaultOptions);
    if (stored.type != wanted.type || stored.data.size() != wanted.data.size()) {
        return false;
    }
    // For a flag, only the exact encodings of 0 and 1 pass; a stored 2 is in the wrong form and
    // gets rewritten.
    return !std::holds_alternative<bool TOptionValues::*>(entry.field) ||
           (stored.data == std::vector<std::uint8_t>{0, 0, 0, 0} ||
            stored.data == std::vector<std::uint8_t>{1, 0, 0, 0});
}

// Only called on a value that InStoredForm accepted, so at least 4 bytes are present.
std::int32_t StoredInteger(const platform::RegValue& value) {
    std::int32_t number;
    std::memcpy(&number, value.data.data(), sizeof number);
    return number;
}

// The value to store for one option, or nothing when the stored one stays.
std::optional<platform::RegValue> Merged(const OptionEntry& entry, TOptionValues& values,
                                         const TOptionValues& baseline,
                                         const platform::RegValue* stored) {
    // An unchanged option is written only to repair a stored value that is missing or in the wrong
    // form. A changed one is always written.
    const bool usable = stored != nullptr && InStoredForm(entry, *stored);
    if (!Changed(entry, values, baseline)) {
        return usable ? std::nullopt : std::optional(StoredForm(entry, values));
    }
    // Example: this process loaded 10 and counted up to 12, while another process stored 15. Then
    // `added` is 2 and the result is 17. Unsigned arithmetic wraps around instead of overflowing.
    if (entry.merge == OptionMerge::Count && usable) {
        auto field = std::get<std::int32_t TOptionValues::*>(entry.field);
        const auto added =
            static_cast<std::uint32_t>(values.*field) - static_cast<std::uint32_t>(baseline.*field);
        values.*field =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(StoredInteger(*stored)) + added);
    }
    return StoredForm(entry, values);
}

// The name of the first option this process changed; the first option when it changed none.
std::string FirstChanged(const TOptionValues& values, const TOptionValues& baseline) {
    for (const OptionEntry& entry : kOptionTable) {
        if (Changed(entry, values, baseline)) {
            return entry.name;
        }
    }
    return kOptionTable.front().name;
}

// Both values must exist. Any store error, even after one value was read, resets the whole record
// to "no picture" instead of raising.
ShownPicture LoadLastPicture(const platform::RegistryKey& key) {
    ShownPicture shown;
    try {
        if (key.valueExists(kLastPicturePack) && key.valueExists(kLastPictureNo)) {
            shown.pack = key.readString(kLastPicturePack);
            shown.no = key.readInteger(kLastPictureNo);
        }
    } catch (const platform::RegistryError&) {
        shown = ShownPicture{};
    }
    return shown;
}

// The name is stored as its raw bytes without a terminator, and the number as a dword copied from
// memory.
void StoreLastPicture(platform::RegKey& key, const ShownPicture& shown) {
    const auto type = [](platform::RegType t) { return static_cast<std::uint32_t>(t); };
    key.setValue({kLastPicturePack, type(platform::RegType::String),
                  std::vector<std::uint8_t>(shown.pack.begin(), shown.pack.end())});
    std::vector<std::uint8_t> no(sizeof shown.no);
    std::memcpy(no.data(), &shown.no, sizeof shown.no);
    key.setValue({kLastPictureNo, type(platform::RegType::Dword), std::move(no)});
}

}  // namespace

// A key that cannot be opened leaves every default in place.
TOptionValues ReadStoredOptions() {
    TOptionValues values = kDefaultOptions;
    platform::RegistryKey key;
    if (key.openKeyReadOnly(Product.OptionsKey)) {
        LoadStored(key, values);
    }
    return values;
}

// On a first start baseline_ equals the defaults and nothing is stored, so Merged writes every
// value. A Load that throws makes the construction fail.
TOptions::TOptions() : TOptionValues(kDefaultOptions) {
    Load();
    Save();
}

// The baselines move only after every option has loaded; a missing key leaves them as they were.
void TOptions::Load() {
    platform::RegistryKey key;
    if (!key.openKeyReadOnly(Product.OptionsKey)) {
        return;
    }
    LoadStored(key, *this);
    baseline_ = *this;
    LastPicture = LoadLastPicture(key);
    lastPictureBaseline_ = LastPicture;
}

// `change` resets `merged` and `firstWritten` at its start, so each call works from this object's
// values and not from an earlier call's merge. It returns true only when it set at least one
// value.
void TOptions::Save() {
    TOptionValues merged = *this;
    std::string firstWritten;
    const auto change = [&](platform::RegDocument& document) {
        merged = *this;
        firstWritten.clear();
        platform::RegKey& key = document.ensureKey(Product.OptionsKey);
        for (const OptionEntry& entry : kOptionTable) {
            if (auto value = Merged(entry, merged, baseline_, key.findValue(entry.name))) {
                if (firstWritten.empty()) {
                    firstWritten = entry.name;
                }
                key.setValue(std::move(*value));
            }
        }
        if (LastPicture != lastPictureBaseline_) {
            if (firstWritten.empty()) {
                firstWritten = kLastPicturePack;
            }
            StoreLastPicture(key, LastPicture);
        }
        return !firstWritten.empty();
    };
    // On failure the autostart entry is still brought in step before throwing, and neither this
    // object's values nor its baselines move.
    if (!platform::ProcessSettings().update(change)) {
        UpdateAutostart(AutoChangeEnabled);
        throw platform::RegistryError::failedToSet(
            firstWritten.empty() ? FirstChanged(*this, baseline_) : firstWritten);
    }
    // Counts now include other processes' increments. The merged values become both current and
    // baseline, so the next save measures its increments from here.
    static_cast<TOptionValues&>(*this) = merged;
    baseline_ = merged;
    lastPictureBaseline_ = LastPicture;
    UpdateAutostart(AutoChangeEnabled);
}
