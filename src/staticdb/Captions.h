#pragma once

#include <span>
#include <string_view>

namespace qv::StaticData {

/// A caption of the game's own screens in each of the interface's languages. The texts that the lobby's tables know
/// are in the text table; these are ours and are kept apart from it.
struct Caption {
    std::string_view key;
    std::string_view en;
    std::string_view ru;
    std::string_view pl;
};

std::span<const Caption> Captions();
/// Throws for a key that the table lacks.
const Caption& CaptionOf(std::string_view key);

} // namespace qv::StaticData
