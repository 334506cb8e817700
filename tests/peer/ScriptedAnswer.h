#pragma once
#include "ModbusPeer.h"
#include "PacedWriter.h"

#include <vector>

// What goes back to the master for a request, as its scripted step says.
namespace ScriptedAnswer
{

using Bytes = PacedWriter::Bytes;
using Message = PacedWriter::Message;

// Whether the step forwards the request to the slave and works on its reply; the others leave the
// slave out (its registers do not change).
bool UsesSlave(ModbusPeer::Action action);
// What the relay answers by itself for a step that leaves the slave out (nothing for Drop).
Message Instead(const ModbusPeer::Step &step, const Bytes &request);
// The slave's reply as the step shapes it.
Message Shaped(const ModbusPeer::Step &step, Bytes reply);

} // namespace ScriptedAnswer
