#pragma once

#include "protocol/encoding/PlexaRecord.h"
#include "protocol/operations/EType.h"
#include "protocol/values/Dictionary.h"
#include "protocol/values/NotImplemented.h"

#include <memory>

// An operation is a request and its answer: a class that names the code and nests the two records. A handler
// (OperationHandler.h) owns the records of one exchange, and a manager (OperationsManagers.h) drives it.
namespace qv::MMO::Common {

/// The result of a handler, as its completion callback gets it.
enum class EOpRet : int32_t { SUCCESS, FAULED, SUCCESS_NO_RESPONCE, CLOSE_CONNECT };

inline std::string ToString(EOpRet value) {
    return EnumName(value);
}

/// The result of an operation, as its response carries it.
enum class ReturnCode : uint8_t {
    Ok = 0,
    Fatal = 1,
    ParameterOutOfRange = 51,
    OperationNotSupported = 52,
    InvalidOperationParameter = 53,
    InvalidOperation = 54,
    ItemAccessDenied = 55,
    InterestAreaNotFound = 56,
    InterestAreaAlreadyExists = 57,
    WorldAlreadyExists = 101,
    WorldNotFound = 102,
    ItemAlreadyExists = 103,
    ItemNotFound = 104,
    OnNoResponce = 105,
};

inline std::string ToString(ReturnCode value) {
    return EnumName<ReturnCode, 128>(value);
}

namespace Operations {

/// The base of every request and response record.
class OperationData : public Vask::Plexa::PlexaRecord {
public:
    /// Null when the payload says that there is no record. Throws DecodeError.
    template <class T>
    static std::shared_ptr<T> From(ByteSpan data, int dataOffset = 0) {
        ByteReader reader(data, dataOffset);
        auto record = std::make_shared<T>();
        return record->ReadFrom(reader) ? record : nullptr;
    }
};

template <class Self>
using Record = Vask::Plexa::Encoded<Self, OperationData>;

} // namespace Operations

using Operations::EType;
using Operations::OperationData;

class IOperationHandler {
public:
    virtual ~IOperationHandler() = default;
    /// Called with the other side's payload.
    virtual EOpRet Start(ByteSpan arData, int dataOffset) = 0;
    /// Either record is null when the other side sent none.
    virtual OperationData* GetRequest() = 0;
    virtual OperationData* GetResponse() = 0;
    virtual void OnFauled(ReturnCode code) = 0;
};

class IOperationsManager;

class IOperation {
public:
    virtual ~IOperation() = default;
    virtual EType OpType() const = 0;
    /// Null while the operation is not registered.
    virtual IOperationsManager* OpManager() const = 0;
    virtual void SetOpManager(IOperationsManager* manager) = 0;
    virtual std::shared_ptr<IOperationHandler> CreateHandler() = 0;
};

class IOperationsManager {
public:
    virtual ~IOperationsManager() = default;
    /// False when the code is taken; the first operation stays.
    virtual bool Register(std::shared_ptr<IOperation> op) = 0;
    virtual bool UnRegister(EType eType) = 0;
    /// Returns the encoded response record, if the answer has one.
    virtual std::optional<Bytes> OnOperationRequested(EType eType, ByteSpan data, int dataOffset,
                                                      ReturnCode& returnCode) = 0;
    /// False when nothing waits for this response.
    virtual bool OnOperationResponsed(EType eType, int uniqId, ByteSpan data, int dataOffset,
                                      ReturnCode returnCode) = 0;
};

class BaseOperation : public IOperation {
public:
    IOperationsManager* OpManager() const override { return m_operationManager; }
    void SetOpManager(IOperationsManager* manager) override { m_operationManager = manager; }
    /// Only a serving side supplies this.
    std::shared_ptr<IOperationHandler> CreateHandler() override { throw NotImplementedError(); }

private:
    IOperationsManager* m_operationManager = nullptr;
};

template <EType Code>
class Operation : public BaseOperation {
public:
    static constexpr EType kCode = Code;
    EType OpType() const override { return Code; }
};

} // namespace qv::MMO::Common
