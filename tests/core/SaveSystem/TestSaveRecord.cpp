/*
 * Compiles the save templates for the test record once; the header's extern template declarations
 * suppress implicit instantiation elsewhere and rely on these definitions when linking.
 */
#include "tests/core/SaveSystem/TestSaveRecord.h"

template class KerboStudio::Core::Utilities::SaveSystem::SaveDataProcessor<
    ::Plumwick::Testing::TestSaveDataContainer>;
template class KerboStudio::Core::Utilities::SaveSystem::LocalSaveDataProcessor<
    ::Plumwick::Testing::TestSaveDataContainer>;
template class KerboStudio::Core::Utilities::SaveSystem::SaveData<::Plumwick::Testing::TestSaveData,
                                                                  ::Plumwick::Testing::TestSaveDataContainer>;
