/*
 * Explicitly instantiates the Encoded base of every record in QV_ALL_EVENTS, so its member
 * definitions are emitted here.
 */
#include "protocol/events/AllEvents.h"

#include "protocol/encoding/PlexaSerializer.h"

namespace qv::Vask::Plexa {

#define QV_COMPILE_ENCODERS(Name) template class Encoded<MMO::Common::Events::Name, MMO::Common::Events::Data>;
QV_ALL_EVENTS(QV_COMPILE_ENCODERS)

} // namespace qv::Vask::Plexa
