#include "core/question_identity.h"

#include <QCryptographicHash>

#include <cstring>

namespace velmor {

namespace {

void addField(QCryptographicHash& hash, std::string_view text) {
    hash.addData(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    hash.addData(QByteArrayView("\0", 1));
}

}  // namespace

QuestionId questionIdentity(std::string_view competenceKey, const Quiztion& question) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    addField(hash, competenceKey);
    for (const std::string* field :
         {&question.ques, &question.a, &question.b, &question.c, &question.d}) {
        addField(hash, *field);
    }
    const QByteArray digest = hash.result();
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) {
        bits = (bits << 8) | static_cast<std::uint8_t>(digest[i]);
    }
    QuestionId id = 0;
    std::memcpy(&id, &bits, sizeof id);
    return id;
}

}  // namespace velmor
