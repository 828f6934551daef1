#pragma once
// Delivers the run's one answer: resultado.pl, and the messages on stderr
// when there is no parse. Whichever comes first (the run itself, the
// watchdog giving up, a grammar that halts, the process running out of
// memory) delivers; the others find it done.
//
// An answer is for the request it was asked: when consulta.pl or gram.pl
// no longer hold what the run read, a newer request has been made and its
// own analyser answers it, so this answer is dropped rather than shown in
// its place.
#include <string>

#include "answer.h"

namespace quorvella {

// The request as read at the start of the run; returns the grammar's bytes
// as kept, for the run to load them from (one copy of them in memory).
const std::string& RememberRequest(std::string query, std::string grammar);

// Writes the answer unless one was delivered already. Returns the exit
// status for it, or -1 when another answer came first.
int DeliverAnswer(const Answer& answer);

// Delivers `answer` if nothing was delivered yet, and ends the process with
// its status; returns when an answer was delivered already.
void DeliverAndExit(const Answer& answer);

// Prepares an answer that can be written from a signal handler, when the
// process can no longer allocate: `answer`'s lines, for `exit_code`.
// Call again to replace it (each phase of the run has its own).
void PrepareLastAnswer(const Answer& answer);

// From a signal handler: delivers the prepared answer unless an answer was
// delivered already, then ends the process. Only async-signal-safe calls.
[[noreturn]] void DeliverLastAnswerAndExit();

}  // namespace quorvella
