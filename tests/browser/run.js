// Runs the page's tests in Chromium, or says in one line why they cannot run and skips them.
"use strict";

const { spawnSync } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");

const Skip = 77;

(async () => {
  let launchBrowser;
  try {
    ({ launchBrowser } = require("./support.js"));
    const browser = await launchBrowser();
    await browser.close();
  } catch (e) {
    console.log(`chromium cannot run here, so the page's tests are skipped: ${String(e.message).split("\n")[0]}`);
    process.exit(Skip);
  }
  const tests = fs.readdirSync(__dirname).filter((f) => f.endsWith(".test.js")).sort()
    .map((f) => path.join(__dirname, f));
  const run = spawnSync(process.execPath, ["--test", "--test-concurrency=1", ...tests], { stdio: "inherit" });
  process.exit(run.status === null ? 1 : run.status);
})();
