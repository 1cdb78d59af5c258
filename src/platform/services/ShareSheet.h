#pragma once

#include "platform/services/Service.h"

#include <filesystem>
#include <string>

namespace platform {

struct ShareRequest {
    std::string text;
    std::filesystem::path file;
    std::string link;
    std::string subject;
    std::string mimeType;
    bool showChooser = false;
    std::string chooserTitle;
};

/// Lets the player pass a file on. A desktop has no sheet for that, so the default opens the file's folder in the
/// file manager.
class ShareSheet : public Service<ShareSheet> {
public:
    static std::unique_ptr<ShareSheet> CreateDefault() { return std::make_unique<ShareSheet>(); }

    virtual void Share(const ShareRequest& request);
};

} // namespace platform
