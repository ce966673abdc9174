#pragma once

#include <string>

#include "backend/local/stand_in.h"
#include "platform/core/ref.h"

namespace Backend {

class SystemSheet;

/// The device's sheet for passing a text on to another app.
class IShareSheet {
public:
    virtual ~IShareSheet() = default;

    /// Opens it and returns. Throws if it cannot be opened.
    virtual void Share(const std::string& subject, const std::string& text) = 0;
};

/// Shows the text and copies it to the clipboard. Journals a "share", named by the subject.
class LocalShareSheet final : public IShareSheet, public StandIn {
public:
    LocalShareSheet(const Faults& faults, EmbeddedServer& embedded) : StandIn(Service::Share, faults, embedded) {}

    void Share(const std::string& subject, const std::string& text) override;

private:
    Ref<SystemSheet> sheet;
};

}  // namespace Backend
