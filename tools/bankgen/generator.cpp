// Filling one bank from the templates of its competence.

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "bankgen.h"

namespace velmor::bankgen {

namespace {

constexpr int kAttemptsPerQuestion = 64;

struct Slot {
    const Source* info;
    std::vector<Quiztion> questions;
    std::size_t nextFact = 0;  // facts: the next one of the shuffled order
    std::vector<std::size_t> factOrder;
    bool exhausted = false;
};

}  // namespace

std::vector<Source> sourcesForCompetence(std::string_view resultKey) {
    return sourcesFor(templatesForCompetence(resultKey), syllabusFor(resultKey), allTemplateUses());
}

std::vector<Source> sourcesFor(std::span<const std::string_view> registered,
                               const Syllabus* syllabus, std::span<const TemplateUse> uses) {
    const std::string_view key = syllabus != nullptr ? syllabus->resultKey : std::string_view{};
    auto namedItem = [&](std::string_view name) -> const KnowledgeItem* {
        for (const auto& item : syllabus->items) {
            if (item.name == name)
                return &item;
        }
        throw std::runtime_error(std::string(key) + " has no knowledge item " + std::string(name));
    };
    // The item that names template `id` in this competence's syllabus or uses.
    auto itemOf = [&](std::string_view id) -> const KnowledgeItem* {
        if (syllabus == nullptr)
            return nullptr;
        for (const auto& item : syllabus->items) {
            if (std::find(item.templates.begin(), item.templates.end(), id) != item.templates.end())
                return &item;
        }
        for (const auto& use : uses) {
            if (use.resultKey == key && use.id == id)
                return namedItem(use.item);
        }
        return nullptr;
    };
    std::vector<Source> sources;
    auto addTemplate = [&](std::string_view id) {
        for (const auto& s : sources) {
            if (s.id == id && !s.ownQuestions)
                return;
        }
        const TemplateInfo* info = findTemplate(id);
        if (info == nullptr)
            throw std::runtime_error("unknown template " + std::string(id));
        sources.push_back({info->id, info->topic, info->computed, info->facts, itemOf(id), false});
    };
    for (auto id : registered)
        addTemplate(id);
    if (syllabus != nullptr) {
        for (const auto& item : syllabus->items) {
            for (auto id : item.templates)
                addTemplate(id);
        }
        for (const auto& use : uses) {
            if (use.resultKey == key)
                addTemplate(use.id);
        }
        for (const auto& item : syllabus->items) {
            if (!item.facts.empty())
                sources.push_back({item.name, item.name, nullptr, item.facts, &item, true});
        }
    }
    return sources;
}

QuestionList generateBank(const CompetenceEntry& entry) {
    const auto sources = sourcesForCompetence(entry.resultKey);
    return generateBank(entry, sources);
}

QuestionList generateBank(const CompetenceEntry& entry, std::span<const Source> sources) {
    if (sources.empty()) {
        throw std::runtime_error("no templates for " + std::string(entry.resultKey));
    }
    Rng rng(seedFor(entry.resultKey));
    const auto target = static_cast<std::size_t>(entry.bankItemCount);

    std::vector<Slot> slots;
    for (const Source& source : sources) {
        Slot slot{&source, {}, 0, {}, false};
        for (std::size_t i = 0; i < source.facts.size(); ++i)
            slot.factOrder.push_back(i);
        rng.shuffle(slot.factOrder);
        slots.push_back(std::move(slot));
    }

    std::unordered_set<std::string> seen;
    std::size_t total = 0;
    auto take = [&](Slot& slot, Quiztion q) {
        if (!seen.insert(q.ques).second)
            return false;
        q.title = std::string(slot.info->title);  // one heading per source
        slot.questions.push_back(std::move(q));
        ++total;
        return true;
    };
    // One fact of a slot, skipping any whose text another list already gave.
    auto takeFact = [&](Slot& slot) {
        while (slot.nextFact < slot.factOrder.size()) {
            const Fact& fact = slot.info->facts[slot.factOrder[slot.nextFact++]];
            if (take(slot, factQuestion(rng, slot.info->title, fact)))
                return true;
        }
        return false;
    };

    // One round over the sources: each gives at most one more question while it holds fewer
    // than `cap`. Facts give breadth, so every list is drawn before the computed templates; a
    // template that cannot find a new question text in many draws has run out of variety and
    // drops out.
    auto drawFacts = [&](std::size_t cap) {
        bool progress = false;
        for (auto& slot : slots) {
            if (total >= target)
                break;
            if (!slot.info->isComputed() && slot.questions.size() < cap && takeFact(slot))
                progress = true;
        }
        return progress;
    };
    auto drawComputed = [&](std::size_t cap) {
        bool progress = false;
        for (auto& slot : slots) {
            if (total >= target)
                break;
            if (!slot.info->isComputed() || slot.exhausted || slot.questions.size() >= cap)
                continue;
            bool added = false;
            for (int attempt = 0; attempt < kAttemptsPerQuestion && !added; ++attempt) {
                // A draw whose figures leave fewer than three usable wrong answers is skipped
                // like a repeated one; the template tests report such draws as faults.
                try {
                    added = take(slot, slot.info->computed(rng).q);
                } catch (const std::logic_error&) {
                    added = false;
                }
            }
            if (added) {
                progress = true;
            } else {
                slot.exhausted = true;
            }
        }
        return progress;
    };
    // Within the share first; should the sources not fill the bank that way, the computed ones
    // and then the facts go beyond it, evenly, so that the bank is still whole.
    const std::size_t share = target * static_cast<std::size_t>(kMaxSourcePercent) / 100;
    const std::size_t unlimited = target;
    while (total < target && drawFacts(share)) {
    }
    while (total < target && drawComputed(share)) {
    }
    while (total < target && drawComputed(unlimited)) {
    }
    while (total < target && drawFacts(unlimited)) {
    }
    if (total < target) {
        throw std::runtime_error(std::string(entry.resultKey) + ": only " + std::to_string(total) +
                                 " distinct questions of " + std::to_string(target));
    }

    QuestionList bank;
    bank.reserve(target);
    for (auto& slot : slots) {
        for (auto& q : slot.questions)
            bank.push_back(std::move(q));
    }
    return bank;
}

}  // namespace velmor::bankgen
