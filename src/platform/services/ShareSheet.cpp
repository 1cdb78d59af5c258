/*
 * Shows the folder of an existing file on the desktop.
 */
#include "platform/services/ShareSheet.h"

#include "platform/core/Log.h"
#include "platform/services/UrlOpener.h"

namespace platform {

void ShareSheet::Share(const ShareRequest& request) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(request.file, error)) {
        Log::Warning("There is no file to share at " + request.file.string());
        return;
    }
    // OpenOnDesktop is called directly because UrlOpener::Open refuses file links. Keeping "/"
    // preserves the path's separators.
    OpenOnDesktop("file://" + PercentEncode(std::filesystem::absolute(request.file).parent_path().string(), "/"));
}

} // namespace platform
