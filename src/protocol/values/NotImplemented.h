#pragma once

#include <stdexcept>

namespace qv::MMO::Common {

/// An operation of a shared interface that this side of the connection does not offer.
class NotImplementedError : public std::logic_error {
public:
    NotImplementedError() : std::logic_error("The method or operation is not implemented.") {}
};

} // namespace qv::MMO::Common
