/*
 * Keeps owned components in the order they were adopted, finds them by position or name, and joins
 * a string list into one text.
 */
#include <vcl/classes.h>

namespace vcl {

TComponent::TComponent(TComponent *owner)
    : m_owner(owner)
{}

TComponent::~TComponent()
{
    // Later components may refer to earlier ones: destroy in reverse creation order.
    while (!m_components.empty())
        m_components.pop_back();
}

TComponent *TComponent::Components(int index) const
{
    // A negative index turns into a huge unsigned one, so at() throws for it as for one past the
    // end.
    return m_components.at(static_cast<std::size_t>(index)).get();
}

TComponent *TComponent::FindComponent(const String &name) const
{
    for (const auto &component : m_components)
        if (component->Name() == name)
            return component.get();
    return nullptr;
}

void TComponent::Adopt(std::unique_ptr<TComponent> component)
{
    m_components.push_back(std::move(component));
}

String TStrings::Text() const
{
    String text;
    for (int i = 0; i < Count(); ++i) {
        // Line breaks stand between items only: two items give one break, and an empty list gives
        // an empty text.
        if (i > 0)
            text += '\n';
        text += Get(i);
    }
    return text;
}

} // namespace vcl
