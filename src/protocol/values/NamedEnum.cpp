/*
 * Finds an enumerator's name by counting through the list as C++ does: "A, B = 5, C" numbers them
 * 0, 5 and 6.
 */
#include "protocol/values/NamedEnum.h"

#include <sstream>

namespace qv {

std::string EnumName(std::string_view enumerators, int value) {
    std::istringstream list{std::string(enumerators)};
    int number = 0;
    for (std::string entry; std::getline(list >> std::ws, entry, ','); ++number) {
        if (const size_t equals = entry.find('='); equals != std::string::npos)
            number = std::stoi(entry.substr(equals + 1));
        // The first name wins when several share a number.
        if (number == value)
            return entry.substr(0, entry.find_first_of(" ="));
    }
    return std::to_string(value);
}

} // namespace qv
