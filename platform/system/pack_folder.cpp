// Creating the pack folder, seeding it and updating its seeded copies.
#include "platform/system/pack_folder.h"

#include "app/foundation/product.h"
#include "platform/system/atomic_file.h"
#include "platform/system/file_fingerprint.h"
#include "platform/system/registry_key.h"

#include <QCryptographicHash>
#include <QFile>

#include <exception>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace platform {
namespace {

// One string value per seed's file name: the SHA-256 of the content last copied or met there.
// Beside it, under the name with kMetSuffix, the SHA-256 and fingerprint of the file last read
// there, so that a start need not read and hash an unchanged copy again.
constexpr std::string_view kSeededKey = "\\Seeded packs";
constexpr std::string_view kMetSuffix = ":met";

std::optional<QByteArray> FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

std::string ContentHash(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

enum class SeedStep { Keep, Copy, Remember };

// What becomes of one seed. `record` is the remembered content of its copy, `present` the
// content of the file of its name now (both nothing when missing).
SeedStep ChooseSeedStep(bool folderCreated, bool folderSeededBefore,
                        const std::optional<std::string>& record,
                        const std::optional<std::string>& present, const std::string& seed) {
    if (folderCreated) {
        return SeedStep::Copy;
    }
    if (!record) {
        if (present) {
            // Ours when it equals the seed; else a file of the user's, never to be touched.
            return SeedStep::Remember;
        }
        // A seed new to a folder we seeded is added; in a folder seeded before anything was
        // remembered, the user may have removed it.
        return folderSeededBefore ? SeedStep::Copy : SeedStep::Remember;
    }
    if (present == seed) {
        return record == seed ? SeedStep::Keep : SeedStep::Remember;
    }
    return present == record ? SeedStep::Copy : SeedStep::Keep;
}

// The remembered contents, read once and written back together.
class SeedRecords {
  public:
    SeedRecords() : path_(Product.RegistryKey + std::string(kSeededKey)) {
        try {
            exists_ = key_.openKeyReadOnly(path_);
        } catch (const std::exception&) {
            exists_ = false;
        }
    }

    bool exists() const { return exists_; }

    std::optional<std::string> read(const std::string& name) const {
        try {
            if (exists_ && key_.valueExists(name)) {
                return key_.readString(name);
            }
        } catch (const std::exception&) {
            // A value of another type counts as none: it is replaced below.
        }
        return std::nullopt;
    }

    void remember(const std::string& name, const std::string& hash) {
        changes_.emplace_back(name, hash);
    }

    // The hash and fingerprint of the file last read under `name`, if remembered.
    std::optional<std::pair<std::string, FileFingerprint>> met(const std::string& name) const {
        const std::optional<std::string> value = read(name + std::string(kMetSuffix));
        const std::size_t space = value ? value->find(' ') : std::string::npos;
        if (space == std::string::npos) {
            return std::nullopt;
        }
        const std::optional<FileFingerprint> fingerprint =
            ParseFingerprint(value->substr(space + 1));
        if (!fingerprint) {
            return std::nullopt;
        }
        return std::pair(value->substr(0, space), *fingerprint);
    }

    void meet(const std::string& name, const std::string& hash,
              const FileFingerprint& fingerprint) {
        changes_.emplace_back(name + std::string(kMetSuffix),
                              hash + " " + FingerprintText(fingerprint));
    }

    // A store that cannot be written leaves the folder as it is; the next start decides again.
    void store() {
        if (changes_.empty()) {
            return;
        }
        try {
            RegistryKey key;
            if (!key.openKey(path_, true)) {
                return;
            }
            key.beginUpdate();
            for (const auto& [name, hash] : changes_) {
                key.writeString(name, hash);
            }
            key.endUpdate();
        } catch (const std::exception&) {
        }
    }

  private:
    std::string path_;
    bool exists_ = false;
    RegistryKey key_;
    std::vector<std::pair<std::string, std::string>> changes_;
};

// The seed's SHA-256: the one written beside it ("NAME.sha256", as the bundled packs have it),
// else computed from its content. Nothing when the seed cannot be read.
std::optional<std::string> SeedHash(const std::string& seed) {
    if (const std::optional<QByteArray> written =
            FileBytes(QString::fromStdString(seed + ".sha256"));
        written && written->trimmed().size() == 64) {
        return written->trimmed().toLower().toStdString();
    }
    const std::optional<QByteArray> bytes = FileBytes(QString::fromStdString(seed));
    return bytes ? std::optional(ContentHash(*bytes)) : std::nullopt;
}

// The SHA-256 of the file at `target`, nothing when there is none: the one remembered with its
// fingerprint while that is unchanged, else its content's.
std::optional<std::string> PresentHash(const std::string& name, const std::string& target,
                                       SeedRecords& records) {
    const std::optional<FileFingerprint> fingerprint = SettledFingerprint(target);
    if (const auto met = records.met(name); fingerprint && met && met->second == *fingerprint) {
        return met->first;
    }
    const std::optional<QByteArray> bytes = FileBytes(QString::fromStdString(target));
    if (!bytes) {
        return std::nullopt;
    }
    std::string hash = ContentHash(*bytes);
    if (fingerprint) {
        records.meet(name, hash, *fingerprint);
    }
    return hash;
}

// Copies the seed over `target`; false when the seed cannot be read or the copy be written.
bool CopySeed(const std::string& seed, const std::string& target) {
    const std::optional<QByteArray> bytes = FileBytes(QString::fromStdString(seed));
    return bytes &&
           ReplaceFileAtomically(target, std::string_view(bytes->constData(), bytes->size()));
}

// The seed is read only when it is copied: its hash decides the rest.
bool UpdateSeed(const std::string& seed, const std::string& folder, bool folderCreated,
                SeedRecords& records) {
    const std::optional<std::string> seedHash = SeedHash(seed);
    if (!seedHash) {
        return false;
    }
    const std::string name = std::filesystem::path(seed).filename().string();
    const std::string target = folder + name;
    switch (ChooseSeedStep(folderCreated, records.exists(), records.read(name),
                           PresentHash(name, target, records), *seedHash)) {
        case SeedStep::Keep:
            return true;
        case SeedStep::Copy:
            if (!CopySeed(seed, target)) {
                return false;
            }
            break;
        case SeedStep::Remember:
            break;
    }
    records.remember(name, *seedHash);
    return true;
}

}  // namespace

bool PreparePackFolder(const std::string& folder, const std::vector<std::string>& seedFiles) {
    std::error_code error;
    const bool created = !std::filesystem::exists(folder, error);
    if (created && !CreateFolders(folder)) {
        return false;
    }
    SeedRecords records;
    bool prepared = true;
    for (const std::string& seed : seedFiles) {
        prepared = UpdateSeed(seed, folder, created, records) && prepared;
    }
    records.store();
    return prepared;
}

}  // namespace platform
