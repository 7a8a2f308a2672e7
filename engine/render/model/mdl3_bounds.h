#pragma once

class MDL3;

// Works out the flags, spheres and boxes of a model's nodes, for files that do not bring them.
void Mdl3PrepareNodes(MDL3& model);
