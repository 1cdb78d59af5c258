/*
 * Explicitly instantiates the encoder template for the Request and Response of each listed
 * operation, so the members of those records are compiled in this translation unit.
 */
#include "protocol/operations/AllOperations.h"

#include "protocol/encoding/PlexaSerializer.h"

namespace qv::Vask::Plexa {

#define QV_COMPILE_ENCODERS(Name)                                                                                      \
    template class Encoded<MMO::Common::Operations::Name::Request, MMO::Common::OperationData>;                        \
    template class Encoded<MMO::Common::Operations::Name::Response, MMO::Common::OperationData>;
QV_ALL_OPERATIONS(QV_COMPILE_ENCODERS)

} // namespace qv::Vask::Plexa
