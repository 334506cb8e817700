#pragma once

// What a key line did: applied (a known key, also one without effect), not recognised (passed
// over), or refused (a row line with more values than its block has columns).
enum class KeyOutcome { Applied, Unknown, Refused };
