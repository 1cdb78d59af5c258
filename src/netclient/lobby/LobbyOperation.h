#pragma once

#include "netclient/ClientOperation.h"

#include <optional>
#include <vector>

namespace qv::MMO::Client {

namespace Reseption {
class Rc;
}

using Reseption::Rc;

/// An operation that the lobby answers. Unless its class says otherwise, the answer changes nothing in Rc and the
/// caller reads it from the handler.
template <class Shared>
using LobbyOperation = ClientOperation<Shared, Rc>;

/// The rows of a list in an answer. On the wire the list, and each of its rows, may be absent.
template <class Row>
std::vector<Row> PresentRows(const std::optional<std::vector<std::optional<Row>>>& list) {
    std::vector<Row> rows;
    if (list)
        for (const auto& row : *list)
            if (row)
                rows.push_back(*row);
    return rows;
}

} // namespace qv::MMO::Client
