#pragma once

namespace engine {

// How a navigation mesh is built: the agent it is built for and the
// resolution of the voxel grid the geometry is sampled into.
struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;      // highest ledge walked up
  float agentMaxSlope = 45.0f;  // degrees
  float cellSize = 0.2f;        // horizontal voxel size, metres
  float cellHeight = 0.1f;      // vertical voxel size, metres
  float regionMinSize = 8.0f;   // cells; smaller islands are dropped
  float regionMergeSize = 20.0f;
  float edgeMaxLength = 12.0f;  // metres
  float edgeMaxError = 1.3f;    // cells
  int vertsPerPoly = 6;
  float detailSampleDistance = 6.0f;  // cells
  float detailSampleMaxError = 1.0f;  // cells of height
};

}  // namespace engine
