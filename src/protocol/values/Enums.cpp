/*
 * Spells an ELoginType as its enumerator name; a number that has none, such as 5, comes back as
 * its digits.
 */
#include "protocol/values/Enums.h"

namespace qv::MMO::Common {

std::string ToString(ELoginType value) {
    switch (value) {
    case ELoginType::eFAULED: return "eFAULED";
    case ELoginType::ePROTOCOL_ERROR: return "ePROTOCOL_ERROR";
    case ELoginType::eNORMAL: return "eNORMAL";
    case ELoginType::eADMIN: return "eADMIN";
    }
    return std::to_string(static_cast<int>(value));
}

} // namespace qv::MMO::Common
