#pragma once
// A question's identity in the study records: derived from the competence and the question's
// text and choices, so that it stays the same when a bank is replaced by a file that holds the
// same question (wherever it stands in the file), and changes when the question itself does.

#include <cstdint>
#include <string_view>

#include "core/quiztion.h"

namespace velmor {

using QuestionId = std::int64_t;

// The first 64 bits of a SHA-256 digest over the competence's result key, the question text and
// the four choices, each ended by a zero byte so that no two splits of the same text collide.
QuestionId questionIdentity(std::string_view competenceKey, const Quiztion& question);

}  // namespace velmor
