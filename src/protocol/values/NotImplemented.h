#pragma once

#include "platform/core/Failure.h"

namespace qv::MMO::Common {

/// An operation of a shared interface that this side of the connection does not offer.
class NotImplementedError : public Failure {
public:
    NotImplementedError() : Failure("The method or operation is not implemented.") {}
};

} // namespace qv::MMO::Common
