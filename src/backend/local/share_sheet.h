#pragma once

#include <string>

#include "backend/local/stand_in.h"
#include "platform/core/ref.h"
#include "platform/io/files.h"

namespace Backend {

class SystemSheet;

/// The device's sheet for passing a text or a file on to another app.
class IShareSheet {
public:
    virtual ~IShareSheet() = default;

    /// Opens it and returns. Throws if it cannot be opened.
    virtual void Share(const std::string& subject, const std::string& text) = 0;
    virtual void ShareFile(const std::string& subject, const Path& file) = 0;
};

/// Shows the text and copies it to the clipboard. Journals a "share", named by the subject.
class LocalShareSheet final : public IShareSheet, public StandIn {
public:
    LocalShareSheet(const Faults& faults, EmbeddedServer& embedded) : StandIn(Service::Share, faults, embedded) {}

    void Share(const std::string& subject, const std::string& text) override;
    /// Shares its path.
    void ShareFile(const std::string& subject, const Path& file) override { Share(subject, file.string()); }

private:
    Ref<SystemSheet> sheet;
};

}  // namespace Backend
